/*
 * Steps through the arguments, with Next splitting off an inline value that Value or NoValue then
 * deals with.
 */
#include "engine/core/OptionReader.h"

#include "base/Exceptions.h"

namespace Engine {

bool OptionReader::Next() {
    if (started_) ++index_;
    started_ = true;
    if (index_ >= arguments_.size()) return false;
    name_ = arguments_[index_];
    inlineValue_.reset();
    // Splits at the first '=', so "--a=b=c" gives name "--a" and value "b=c".
    if (const std::size_t equals = name_.find('='); name_.starts_with("--") && equals != std::string_view::npos) {
        inlineValue_ = name_.substr(equals + 1);
        name_ = name_.substr(0, equals);
    }
    return true;
}

std::string_view OptionReader::Value() {
    if (inlineValue_) return *inlineValue_;
    if (index_ + 1 >= arguments_.size()) Fail("needs a value");
    // Advancing index_ here makes the following Next skip the consumed value.
    return arguments_[++index_];
}

void OptionReader::NoValue() const {
    if (inlineValue_) Fail("takes no value");
}

void OptionReader::Fail(const std::string& why) const {
    throw Base::ArgumentException("error: " + std::string(name_) + " " + why, std::string(name_));
}

}  // namespace Engine
