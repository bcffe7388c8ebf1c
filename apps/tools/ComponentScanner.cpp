/*
 * The work has two phases. Scan turns each source into tokens and walks them with a stack of open
 * scopes, recording class definitions with their bases as written. Components then resolves those
 * base names and grows a set outwards from Engine::Component. Resolving waits until then because a
 * base may stand in a text scanned later, so Components is meant to be called after the last Scan.
 * There is no preprocessor: directives are dropped and every branch of an #if is read.
 */
#include "apps/tools/ComponentScanner.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace Tools {
namespace {

constexpr std::string_view RootComponent = "Engine::Component";
constexpr std::string_view NotRegisteredMarker = "Not registered:";

// A NotRegistered token has empty text and serves only as a mark in the stream.
struct Token {
    enum class Kind { Word, Number, Punctuation, NotRegistered };
    Kind kind;
    std::string text;
    int line;
};

// The cast is needed because isalpha is undefined for negative values, which bytes outside ASCII
// have where char is signed.
bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Words, numbers and punctuation ("::" as one); comments, literals and preprocessor lines are
// dropped, except a line comment starting "Not registered:".
class Lexer {
public:
    // Keeps a view, so the text must outlive the lexer; the tokens hold their own copies.
    explicit Lexer(std::string_view text) : text_(text) {}

    // Runs from at_ to the end of the text, so a lexer yields its tokens once.
    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        bool lineStart = true;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
                lineStart = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++at_;
                continue;
            }
            // Leading blanks leave lineStart set, so an indented directive counts too, while a #
            // after other code becomes punctuation.
            if (c == '#' && lineStart) {
                SkipDirective();
                continue;
            }
            lineStart = false;
            // Comments are tested before quotes, so an apostrophe in a comment does not open a
            // literal.
            if (Next("//")) {
                const std::size_t end = std::min(text_.find('\n', at_), text_.size());
                std::string_view comment = text_.substr(at_ + 2, end - at_ - 2);
                // A blank comment finds no such character and gets npos; the minimum turns that
                // into removing everything.
                comment.remove_prefix(std::min(comment.find_first_not_of(' '), comment.size()));
                if (comment.starts_with(NotRegisteredMarker)) {
                    tokens.push_back({Token::Kind::NotRegistered, {}, line_});
                }
                // Stops at the newline, not after it, so the loop above counts the line and sets
                // lineStart.
                at_ = end;
            } else if (Next("/*")) {
                const std::size_t end = text_.find("*/", at_ + 2);
                // An unclosed comment takes the rest of the text.
                Advance((end == std::string_view::npos ? text_.size() : end + 2) - at_);
            } else if (c == '"' || c == '\'') {
                SkipQuoted(c);
            } else if (IsWordStart(c)) {
                const std::size_t start = at_;
                while (at_ < text_.size() && IsWordPart(text_[at_])) ++at_;
                const std::string_view word = text_.substr(start, at_ - start);
                // Covers R as well as u8R and LR. It must come before the plain prefix case,
                // because quotes and backslashes inside a raw string do not have their usual
                // meaning.
                if (at_ < text_.size() && text_[at_] == '"' && word.ends_with('R')) {
                    SkipRawString();
                } else if (at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\'')) {
                    SkipQuoted(text_[at_]);  // an encoding prefix (u8"", L'')
                } else {
                    tokens.push_back({Token::Kind::Word, std::string(word), line_});
                }
            } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                // An apostrophe is part of a number here, or the one in 1'000 would open a
                // character literal.
                const std::size_t start = at_;
                while (at_ < text_.size() && (IsWordPart(text_[at_]) || text_[at_] == '.' || text_[at_] == '\'')) ++at_;
                tokens.push_back({Token::Kind::Number, std::string(text_.substr(start, at_ - start)), line_});
            } else if (Next("::")) {
                // Kept as one token so that a single ":" can mark the start of a base list.
                tokens.push_back({Token::Kind::Punctuation, "::", line_});
                at_ += 2;
            } else {
                // One character at a time, so ">>" becomes two tokens and closes two template
                // lists.
                tokens.push_back({Token::Kind::Punctuation, std::string(1, c), line_});
                ++at_;
            }
        }
        return tokens;
    }

private:
    bool Next(std::string_view what) const { return text_.substr(at_).starts_with(what); }

    // Counts the newlines it passes, which keeps line_ right across text that spans lines. The
    // count must not reach beyond the end of the text.
    void Advance(std::size_t count) {
        line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                             text_.begin() + static_cast<std::ptrdiff_t>(at_ + count), '\n'));
        at_ += count;
    }

    void SkipDirective() {
        while (at_ < text_.size() && text_[at_] != '\n') {
            // A backslash is taken together with the character after it, so a continued directive
            // runs on into its next line.
            Advance(text_[at_] == '\\' && at_ + 1 < text_.size() ? 2 : 1);
        }
    }

    void SkipQuoted(char quote) {
        ++at_;
        while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
            // An escaped quote is stepped over and does not end the literal. This can carry at_
            // past the end, which the "less than size" tests accept.
            at_ += text_[at_] == '\\' ? 2 : 1;
        }
        ++at_;
    }

    void SkipRawString() {
        const std::size_t open = text_.find('(', at_);
        if (open == std::string_view::npos) {
            at_ = text_.size();
            return;
        }
        // The delimiter stands between the quote and the parenthesis: for R"ab(text)ab" the
        // closing text is )ab".
        const std::string close = ")" + std::string(text_.substr(at_ + 1, open - at_ - 1)) + "\"";
        const std::size_t end = text_.find(close, open);
        Advance((end == std::string_view::npos ? text_.size() : end + close.size()) - at_);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// Checks the range itself, so callers can look ahead past the last token.
bool Is(const std::vector<Token>& tokens, std::size_t at, std::string_view text) {
    return at < tokens.size() && tokens[at].kind != Token::Kind::NotRegistered && tokens[at].text == text;
}

// The index after the bracketed run that opens at `at` ('<' or '['), counting only brackets of
// that kind outside parentheses.
std::size_t SkipBracketed(const std::vector<Token>& tokens, std::size_t at, std::string_view open,
                          std::string_view close) {
    // Skipping parentheses keeps the ">" in a default such as (a > b) from closing the list early.
    // If the bracket never closes, the result is the number of tokens.
    int depth = 0;
    int parentheses = 0;
    for (; at < tokens.size(); ++at) {
        if (Is(tokens, at, "(")) {
            ++parentheses;
        } else if (Is(tokens, at, ")")) {
            --parentheses;
        } else if (parentheses == 0 && Is(tokens, at, open)) {
            ++depth;
        } else if (parentheses == 0 && Is(tokens, at, close) && --depth == 0) {
            return at + 1;
        }
    }
    return at;
}

// A base as written, without access, virtual or template arguments: "Engine::Component".
std::string BaseName(const std::vector<Token>& tokens, std::size_t begin, std::size_t end) {
    // Tokens are joined without spaces: "public virtual Engine::Component" gives
    // "Engine::Component". "Singleton<Game>" stops at "Singleton", the name under which the
    // template itself is recorded.
    std::string name;
    for (std::size_t i = begin; i < end; ++i) {
        if (Is(tokens, i, "<")) {
            break;
        }
        if (Is(tokens, i, "public") || Is(tokens, i, "protected") || Is(tokens, i, "private") ||
            Is(tokens, i, "virtual") || Is(tokens, i, "typename")) {
            continue;
        }
        name += tokens[i].text;
    }
    return name;
}

// Other stands for function bodies, enum lists, initialisers and classes inside them. The
// definition is held as an index because classes_ can move its elements as it grows.
struct Scope {
    enum class Kind { Namespace, Class, Other };
    Kind kind;
    std::string name;
    std::size_t definition = 0;  // for a class: its index in the definitions
};

}  // namespace

// Branches that read ahead leave i on the last token they used, since the loop then steps past it.
void ComponentScanner::Scan(std::string_view text, const std::string& file) {
    const std::vector<Token> tokens = Lexer(text).Tokens();
    std::vector<Scope> scopes;
    // This flag and the next are notes for the class that follows. A semicolon or brace drops
    // them, so a mark does not reach beyond the next declaration.
    bool templateHead = false;
    bool notRegistered = false;
    bool virtualDeclaration = false;  // the member declaration read so far says virtual or override
    const auto qualifiedScope = [&scopes] {
        std::string scope;
        for (const Scope& s : scopes) {
            scope += (scope.empty() ? "" : "::") + s.name;
        }
        return scope;
    };
    const auto inDeclarationScope = [&scopes] {
        return std::none_of(scopes.begin(), scopes.end(), [](const Scope& s) { return s.kind == Scope::Kind::Other; });
    };

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::NotRegistered) {
            notRegistered = true;
        } else if (Is(tokens, i, "template") && Is(tokens, i + 1, "<")) {
            // Steps over the parameters so that "class T" in them is not read as a class.
            i = SkipBracketed(tokens, i + 1, "<", ">") - 1;
            templateHead = true;
        } else if (Is(tokens, i, "namespace")) {
            std::string name;
            std::size_t at = i + 1;
            // "namespace a::b {" gives "a::b" as one scope. An alias or a using directive ends at
            // "=" or ";" and opens none.
            for (; at < tokens.size() && !Is(tokens, at, "{") && !Is(tokens, at, ";") && !Is(tokens, at, "="); ++at) {
                if (!Is(tokens, at, "inline")) name += tokens[at].text;
            }
            if (Is(tokens, at, "{")) {
                scopes.push_back({Scope::Kind::Namespace, name.empty() ? "(anonymous namespace)" : name});
            }
            i = at;
        } else if (Is(tokens, i, "enum")) {
            // Steps over the second keyword, or an enum class would be recorded as a class. Its
            // brace then opens an Other scope.
            if (Is(tokens, i + 1, "class") || Is(tokens, i + 1, "struct")) ++i;
        } else if (Is(tokens, i, "class") || Is(tokens, i, "struct") || Is(tokens, i, "union")) {
            std::size_t at = i + 1;
            while (Is(tokens, at, "[") || Is(tokens, at, "alignas")) {
                at =
                    Is(tokens, at, "[") ? SkipBracketed(tokens, at, "[", "]") : SkipBracketed(tokens, at + 1, "(", ")");
            }
            // A class without a name is not recorded; its brace is handled as an Other scope.
            if (at >= tokens.size() || tokens[at].kind != Token::Kind::Word) continue;
            // The scope is read before this class is pushed, so it names only what lies around it.
            ClassDefinition definition{tokens[at].text, qualifiedScope(), {},    file,
                                       tokens[at].line, templateHead,     false, notRegistered};
            ++at;
            if (Is(tokens, at, "<")) {  // a specialisation
                at = SkipBracketed(tokens, at, "<", ">");
                // Treated like a template, so it is not reported as placeable.
                definition.isTemplate = true;
            }
            if (Is(tokens, at, "final")) ++at;
            if (Is(tokens, at, ":")) {
                std::size_t baseStart = ++at;
                int depth = 0;
                // Depth keeps the comma inside "Pair<A, B>" from splitting that base in two.
                for (; at < tokens.size() && !(depth == 0 && (Is(tokens, at, "{") || Is(tokens, at, ";"))); ++at) {
                    if (Is(tokens, at, "<") || Is(tokens, at, "(")) ++depth;
                    if (Is(tokens, at, ">") || Is(tokens, at, ")")) --depth;
                    if (depth == 0 && Is(tokens, at, ",")) {
                        definition.bases.push_back(BaseName(tokens, baseStart, at));
                        baseStart = at + 1;
                    }
                }
                definition.bases.push_back(BaseName(tokens, baseStart, at));
            }
            if (!Is(tokens, at, "{")) {  // a declaration or an elaborated type name
                // Steps back one so that the token that ended the name is seen by the loop; a
                // semicolon then clears the flags.
                i = at - 1;
                continue;
            }
            // A class inside a function is not recorded, but its scope is still pushed so that its
            // closing brace has something to pop.
            Scope scope{Scope::Kind::Other, definition.name};
            if (inDeclarationScope()) {
                // The size before the push is the index the new definition will get.
                scope = {Scope::Kind::Class, definition.name, classes_.size()};
                classes_.push_back(std::move(definition));
            }
            scopes.push_back(std::move(scope));
            templateHead = false;
            notRegistered = false;
            i = at;
        } else if (Is(tokens, i, "{")) {
            scopes.push_back({Scope::Kind::Other, {}});
            templateHead = false;
            notRegistered = false;
            virtualDeclaration = false;
        } else if (Is(tokens, i, "}")) {
            // Reading every branch of an #if can leave more closing braces than opening ones, so
            // the stack may be empty.
            if (!scopes.empty()) scopes.pop_back();
            templateHead = false;
            notRegistered = false;
            virtualDeclaration = false;
        } else if (Is(tokens, i, ";")) {
            templateHead = false;
            notRegistered = false;
            virtualDeclaration = false;
        } else if (Is(tokens, i, "virtual") || Is(tokens, i, "override")) {
            virtualDeclaration = true;
        } else if (virtualDeclaration && Is(tokens, i, "=") && Is(tokens, i + 1, "0") && Is(tokens, i + 2, ";") &&
                   !scopes.empty() && scopes.back().kind == Scope::Kind::Class) {
            // Both a virtual or override and "= 0;" are required, so a plain member set to 0 does
            // not count. The innermost scope must be the class itself, so the right definition is
            // marked.
            classes_[scopes.back().definition].isAbstract = true;  // a pure virtual member
        }
    }
}

// Gives the qualified name of a known class, or the base as written when none can be settled on.
std::string ComponentScanner::ResolveBase(const ClassDefinition& definition, std::string_view base) const {
    const auto known = [this](std::string_view name) {
        return name == RootComponent || std::any_of(classes_.begin(), classes_.end(), [name](const ClassDefinition& c) {
                   return (c.scope.empty() ? c.name : c.scope + "::" + c.name) == name;
               });
    };
    if (base.starts_with("::")) return std::string(base.substr(2));
    // As the compiler looks a name up: from the innermost enclosing scope outwards.
    std::string scope = definition.scope;
    // For "Component" inside Engine::Ui this tries Engine::Ui::Component, then Engine::Component,
    // and last the bare name.
    while (true) {
        const std::string candidate = scope.empty() ? std::string(base) : scope + "::" + std::string(base);
        if (known(candidate)) return candidate;
        if (scope.empty()) break;
        const std::size_t cut = scope.rfind("::");
        scope = cut == std::string::npos ? std::string() : scope.substr(0, cut);
    }
    // Brought in by a using declaration or directive: the one known class of that name.
    std::vector<std::string> matches;
    // The leading "::" makes the whole last name match, so "Camera" does not find DebugCamera.
    const std::string suffix = "::" + std::string(base);
    if (std::string(RootComponent).ends_with(suffix)) matches.emplace_back(RootComponent);
    for (const ClassDefinition& c : classes_) {
        const std::string name = c.scope.empty() ? c.name : c.scope + "::" + c.name;
        // A name recorded more than once, as with a specialisation, counts as one match.
        if (name.ends_with(suffix) && std::find(matches.begin(), matches.end(), name) == matches.end()) {
            matches.push_back(name);
        }
    }
    // With no match or several, the name stays as written. It is not a known class, so it does not
    // make the derived class a component.
    return matches.size() == 1 ? matches.front() : std::string(base);
}

std::vector<ComponentClass> ComponentScanner::Components() const {
    std::map<std::string, const ClassDefinition*> byName;
    for (const ClassDefinition& c : classes_) {
        // The first definition of a name is kept. The pointers stay valid because classes_ does
        // not change during this call.
        byName.emplace(c.scope.empty() ? c.name : c.scope + "::" + c.name, &c);
    }
    std::set<std::string, std::less<>> components{std::string(RootComponent)};
    // Names are visited in alphabetical order, so a base may come after its derived class: if A
    // derives from B and B from the root, the first pass adds B and the second adds A. A pass that
    // adds nothing ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, definition] : byName) {
            if (components.contains(name)) continue;
            for (const std::string& base : definition->bases) {
                if (components.contains(ResolveBase(*definition, base))) {
                    components.insert(name);
                    grew = true;
                    break;
                }
            }
        }
    }
    std::vector<ComponentClass> found;
    for (const auto& [name, definition] : byName) {
        // The root only seeds the set and is left out even if its own source was scanned.
        if (name == RootComponent || !components.contains(name)) continue;
        // Components that cannot be placed are still returned, with the flag off, and the caller
        // decides what to do with them.
        found.push_back({name, definition->file, definition->line,
                         !definition->isTemplate && !definition->isAbstract && !definition->notRegistered});
    }
    return found;
}

}  // namespace Tools
