/*
 * Loads a message catalogue from embedded XML text and formats messages looked up in it by key.
 * The first GetMessage call makes Messages run LoadMessages, which cuts out the root's body,
 * splits it at the message tags and keeps the entries marked as German. The outcome, catalogue or
 * exception, is held for the rest of the program. The text is scanned for fixed strings rather
 * than parsed as XML, so entities stay as written.
 */
#include "numerics/resources/ResourceManager.h"

#include <exception>
#include <variant>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Mervane::Numerics::Resources {

std::string_view EmbeddedMessagesXml();

namespace {

constexpr std::string_view kUnknownError = "Unknown Error";

// Bytes outside A to Z pass unchanged whatever the locale, so the bytes of multi-byte characters
// have to match exactly.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Ordinal, ASCII case-insensitive search of `needle` in `text` from `from`.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0) {
    if (needle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < needle.size() && AsciiLower(text[i + j]) == AsciiLower(needle[j])) ++j;
        if (j == needle.size()) return i;
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The body between the root's opening and closing tags, line breaks and closing message tags removed.
std::string CatalogueBody(std::string_view xml) {
    // Starting at index 2 passes over a bracket at the very start, such as that of an XML
    // declaration, and so finds the root's opening tag behind it.
    const std::size_t open = FindIgnoreCase(xml, "<", 2);
    // A failed first search is handed on as npos instead of being searched from, because from +
    // needle size would wrap around in FindIgnoreCase.
    const std::size_t openEnd = open == std::string_view::npos ? open : FindIgnoreCase(xml, ">", open);
    const std::size_t close = xml.rfind('<');
    if (openEnd == std::string_view::npos || close == std::string_view::npos || close < openEnd + 1)
        throw Base::FormatException("The catalogue has no root element.");
    const std::string_view body = xml.substr(openEnd + 1, close - openEnd - 1);

    std::string result;
    result.reserve(body.size());
    // Line breaks go first, so that a closing tag broken across lines is still found below.
    // Nothing replaces them: words separated only by a line break end up joined.
    for (char c : body)
        if (c != '\r' && c != '\n') result += c;
    constexpr std::string_view kClosing = "</message>";
    for (std::size_t at = result.find(kClosing); at != std::string::npos; at = result.find(kClosing, at))
        result.erase(at, kClosing.size());
    return result;
}

// The first piece is whatever precedes the first tag, so n tags give n + 1 pieces; each later one
// starts with the tag's attributes. The pieces are views into body, which must outlive them.
std::vector<std::string_view> SplitAtMessageTags(std::string_view body) {
    constexpr std::string_view kTag = "<message";
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = body.find(kTag); at != std::string_view::npos; at = body.find(kTag, from)) {
        pieces.push_back(body.substr(from, at - from));
        from = at + kTag.size();
    }
    pieces.push_back(body.substr(from));
    return pieces;
}

void AddEntry(ResourceManager::Catalogue& catalogue, std::string_view piece) {
    const std::size_t tagEnd = piece.find('>');
    constexpr std::string_view kCode = "code=";
    const std::size_t code = piece.find(kCode);
    if (tagEnd == std::string_view::npos || code == std::string_view::npos || code + kCode.size() >= piece.size())
        throw Base::FormatException("A message entry is malformed.");
    // The + 1 steps over the opening quote. In a piece that starts with a space and then
    // code="E1", code is 1, keyStart 7 and keyEnd 9, which gives E1. The check above keeps
    // keyStart within the piece.
    const std::size_t keyStart = code + kCode.size() + 1;
    const std::size_t keyEnd = piece.find('"', keyStart);
    if (keyEnd == std::string_view::npos) throw Base::FormatException("A message code is not closed.");
    std::string key(Trim(piece.substr(keyStart, keyEnd - keyStart)));
    std::string value(Trim(piece.substr(tagEnd + 1)));
    // The key is passed as a copy because the exception text still needs it. One duplicate code
    // makes the whole load fail.
    if (!catalogue.emplace(key, std::move(value)).second)
        throw Base::ArgumentException("An item with the same key has already been added. Key: " + key);
}

struct LoadedCatalogue {
    std::variant<ResourceManager::Catalogue, std::exception_ptr> content;
};

}  // namespace

ResourceManager::Catalogue ResourceManager::LoadMessages(std::string_view xml) {
    try {
        Catalogue catalogue;
        const std::string body = CatalogueBody(xml);
        for (std::string_view piece : SplitAtMessageTags(body)) {
            const std::size_t tagEnd = piece.find('>');
            // Only the attributes are searched, so the same words in a message's text do not
            // select it. A piece without a closing bracket is searched whole and, if it matches,
            // rejected by AddEntry.
            if (FindIgnoreCase(piece.substr(0, tagEnd), "lang=\"de\"") != std::string_view::npos)
                AddEntry(catalogue, piece);
        }
        return catalogue;
    } catch (...) {
        // Every failure leaves as the same exception type, with the original one passed along as
        // its cause.
        throw Base::InvalidOperationException(std::string(kUnknownError), {}, std::current_exception());
    }
}

const ResourceManager::Catalogue& ResourceManager::Messages() {
    // The initialiser catches everything because a static whose initialiser throws would be
    // initialised again on the next call. Stored this way, a failure is rethrown to each caller
    // without another load, and concurrent first calls wait for the one load.
    static const LoadedCatalogue loaded = [] {
        try {
            return LoadedCatalogue{LoadMessages(EmbeddedMessagesXml())};
        } catch (...) {
            return LoadedCatalogue{std::current_exception()};
        }
    }();
    if (const auto* failure = std::get_if<std::exception_ptr>(&loaded.content)) std::rethrow_exception(*failure);
    return std::get<Catalogue>(loaded.content);
}

std::string ResourceManager::GetMessage(std::string_view key, std::span<const std::string> args) {
    const Catalogue& messages = Messages();
    const auto found = messages.find(key);
    if (found == messages.end())
        throw Base::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
    return Base::FormatList(found->second, args);
}

}  // namespace Mervane::Numerics::Resources
