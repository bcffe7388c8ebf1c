/*
 * Translates between keys and their script names by linear search over one constant table, so both
 * directions use the same spelling. A key without a row gets an empty name, just as Other does,
 * and an unknown name gets no key.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// The size must match the number of rows: a 49th row fails to compile, while a missing one leaves
// a value-initialised pair with an empty name at the end. Names must stay unique, since
// KeyFromName returns the first match.
constexpr std::array<std::pair<KeyCode, std::string_view>, 48> KeyNames = {{
    {KeyCode::A, "A"},           {KeyCode::B, "B"},
    {KeyCode::C, "C"},           {KeyCode::D, "D"},
    {KeyCode::E, "E"},           {KeyCode::F, "F"},
    {KeyCode::G, "G"},           {KeyCode::H, "H"},
    {KeyCode::I, "I"},           {KeyCode::J, "J"},
    {KeyCode::K, "K"},           {KeyCode::L, "L"},
    {KeyCode::M, "M"},           {KeyCode::N, "N"},
    {KeyCode::O, "O"},           {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},           {KeyCode::R, "R"},
    {KeyCode::S, "S"},           {KeyCode::T, "T"},
    {KeyCode::U, "U"},           {KeyCode::V, "V"},
    {KeyCode::W, "W"},           {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},           {KeyCode::Z, "Z"},
    {KeyCode::Digit0, "0"},      {KeyCode::Digit1, "1"},
    {KeyCode::Digit2, "2"},      {KeyCode::Digit3, "3"},
    {KeyCode::Digit4, "4"},      {KeyCode::Digit5, "5"},
    {KeyCode::Digit6, "6"},      {KeyCode::Digit7, "7"},
    {KeyCode::Digit8, "8"},      {KeyCode::Digit9, "9"},
    {KeyCode::Space, "Space"},   {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"}, {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},       {KeyCode::Left, "Left"},
    {KeyCode::Right, "Right"},   {KeyCode::Up, "Up"},
    {KeyCode::Down, "Down"},     {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},       {KeyCode::Other, ""},
}};

}  // namespace

std::string_view KeyName(KeyCode key) {
    for (const auto& [code, name] : KeyNames) {
        if (code == key) {
            return name;
        }
    }
    return {};
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Other is stored with an empty name, so without this test an empty string would match its row
    // and come back as Other instead of none.
    if (name.empty()) {
        return std::nullopt;
    }
    for (const auto& [code, keyName] : KeyNames) {
        if (keyName == name) {
            return code;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
