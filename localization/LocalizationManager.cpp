/*
 * Holds the tables of all languages and the choice between them. Awake fills localizationDatas_
 * and then picks the starting language; text look-ups go through GetCurrentLocalizationData to the
 * tables of currentLanguage_. Both ways of changing the language end in Select, which updates the
 * state, saves it and tells the listeners. languageIndex_ and currentLanguage_ are the same value
 * in two types and must change together.
 */
#include "localization/LocalizationManager.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/SystemLanguage.h"
#include "helper/SaveLoadManager.h"

namespace Vesk::Helper {
namespace {

// Indexes are cast straight to GameLanguage, so the values listed here must run from 0 without
// gaps.
constexpr GameLanguage kLanguages[] = {GameLanguage::EN, GameLanguage::TR};

}  // namespace

void LocalizationManager::Awake() {
    GenericSingleton<LocalizationManager>::Awake();
    for (const GameLanguage language : kLanguages) {
        localizationDatas_.emplace(language, LocalizationData(language));
    }
    languageIndex_ = StartLanguageIndex();
    currentLanguage_ = static_cast<GameLanguage>(languageIndex_);
}

int LocalizationManager::StartLanguageIndex() {
    const int stored = SaveLoadManager::Instance().GetLanguage();
    const std::string& forRun = Engine::SystemLanguage::Override();
    // The override wins over the stored index: exactly "tr" gives Turkish, other non-empty text
    // gives English. Nothing is saved here.
    if (!forRun.empty()) {
        return static_cast<int>(forRun == "tr" ? GameLanguage::TR : GameLanguage::EN);
    }
    // With two languages only 0 and 1 pass; -1 or 2 falls back to English.
    if (stored < 0 || stored >= static_cast<int>(std::size(kLanguages))) {
        Engine::Debug::LogWarning("The stored " + std::string(SaveLoadManager::LANGUAGE) + " " +
                                  std::to_string(stored) + " names no language; English is used.");
        return static_cast<int>(GameLanguage::EN);
    }
    return stored;
}

LocalizationManager::ChangeEvent::Token LocalizationManager::AddFunctionToChangeEvent(std::function<void()> action) {
    return onLanguageChanged_.Add(std::move(action));
}

LocalizationManager::ChangeEvent::Token LocalizationManager::AddFunctionToChangeEvent(const Engine::Object& owner,
                                                                                      std::function<void()> action) {
    return onLanguageChanged_.Add(owner, std::move(action));
}

bool LocalizationManager::RemoveFunctionFromChangeEvent(ChangeEvent::Token action) {
    return onLanguageChanged_.Remove(action);
}

const LocalizationData& LocalizationManager::GetCurrentLocalizationData() const {
    // at() throws when the language has no entry, so look-ups need Awake to have run.
    return localizationDatas_.at(currentLanguage_);
}

void LocalizationManager::SwitchCurrentLocalizationData() {
    // Wraps at the number of loaded tables: with two, index 1 leads to (1 + 1) % 2 = 0. The map
    // must be filled first, as its size is the divisor.
    Select((languageIndex_ + 1) % static_cast<int>(localizationDatas_.size()));
}

void LocalizationManager::SetLocalization(GameLanguage language) {
    // Keeps currentLanguage_ a key of the map, which GetCurrentLocalizationData relies on.
    if (!localizationDatas_.contains(language)) {
        Engine::Debug::LogWarning("SetLocalization: language " + std::to_string(static_cast<int>(language)) +
                                  " has no tables; the language stays.");
        return;
    }
    Select(static_cast<int>(language));
}

void LocalizationManager::Select(int index) {
    languageIndex_ = index;
    currentLanguage_ = static_cast<GameLanguage>(index);
    SaveLoadManager::Instance().SetLanguage(index);
    // Comes last because listeners read their texts during the call and must find the new language
    // already set.
    onLanguageChanged_.Invoke();
}

std::string LocalizationManager::GetUIStringFromCode(std::string_view code, std::string_view defaultString) const {
    return GetTextFromCodeAndColumnName(LocalizedType::UI, code, defaultString, LocalizationData::CONTENT);
}

std::string LocalizationManager::GetTutorialFromCode(std::string_view code, std::string_view defaultString) const {
    return GetTextFromCodeAndColumnName(LocalizedType::Tutorial, code, defaultString, LocalizationData::CONTENT);
}

std::string LocalizationManager::GetTextFromCodeAndColumnName(LocalizedType type, std::string_view code,
                                                              std::string_view defaultString,
                                                              std::string_view columnName) const {
    return GetCurrentLocalizationData().GetValueByCode(type, code, defaultString, columnName);
}

}  // namespace Vesk::Helper
