#pragma once
// The run's localization: the tables of every language (loaded when it wakes), the current
// language (kept in the saved data under "LANGUAGE"), look-ups by code and the change event
// that localized views listen to. Lives for the whole run.
//
// It starts in the stored language (on a first run, the device's); a language given for the run
// (a system-language override such as --language tr) is used instead, and stored only when the
// language is next changed.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "helper/GameLanguage.h"
#include "helper/GenericSingleton.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizedType.h"

namespace Vesk::Helper {

class LocalizationManager : public GenericSingleton<LocalizationManager> {
public:
    using ChangeEvent = Engine::Event<>;

    ChangeEvent::Token AddFunctionToChangeEvent(std::function<void()> action);
    // A listener that is never called once its owner is destroyed.
    ChangeEvent::Token AddFunctionToChangeEvent(const Engine::Object& owner, std::function<void()> action);
    bool RemoveFunctionFromChangeEvent(ChangeEvent::Token action);

    const LocalizationData& GetCurrentLocalizationData() const;
    // The next language of the cycle EN -> TR -> EN ...; stored, then announced.
    void SwitchCurrentLocalizationData();
    // Stored and announced, also when it is the current language.
    void SetLocalization(GameLanguage language);

    std::string GetUIStringFromCode(std::string_view code, std::string_view defaultString) const;
    std::string GetTutorialFromCode(std::string_view code, std::string_view defaultString) const;
    std::string GetTextFromCodeAndColumnName(LocalizedType type, std::string_view code, std::string_view defaultString,
                                             std::string_view columnName) const;

    GameLanguage CurrentLanguage() const { return currentLanguage_; }
    int LanguageIndex() const { return languageIndex_; }
    const std::map<GameLanguage, LocalizationData>& LocalizationDatas() const { return localizationDatas_; }

protected:
    void Awake() override;

private:
    void Select(int index);
    static int StartLanguageIndex();

    GameLanguage currentLanguage_ = GameLanguage::EN;
    std::map<GameLanguage, LocalizationData> localizationDatas_;
    ChangeEvent onLanguageChanged_;
    int languageIndex_ = 0;
};

}  // namespace Vesk::Helper
