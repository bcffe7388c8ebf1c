#pragma once
// The size of the screen (the window's drawable area, or the headless size) in pixels. The
// window backend sets it when the window opens or is resized; headless runs keep the size they
// choose (1080 x 1920 unless set).
namespace Engine {

class Screen {
public:
    Screen() = delete;

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int Width();
    static int Height();
    // Throws Base::ArgumentOutOfRangeException unless both are positive.
    static void SetSize(int width, int height);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
};

}  // namespace Engine
