#pragma once
// Unicode simple case mapping of UTF-8 text, with the Turkic rules for dotted and dotless i
// (upper of "i" is "İ", lower of "I" is "ı"). Malformed bytes pass through unchanged.
#include <string>
#include <string_view>

namespace Base {

enum class CaseRules { Default, Turkic };

char32_t ToUpper(char32_t codePoint, CaseRules rules);
char32_t ToLower(char32_t codePoint, CaseRules rules);

std::string ToUpper(std::string_view text, CaseRules rules);
std::string ToLower(std::string_view text, CaseRules rules);

// Casing by the invariant culture.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace Base
