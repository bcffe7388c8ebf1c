/*
 * Connects the trace to a file or to the given stream and checks on closing that the lines
 * arrived. A null stream_ means no trace, or one already closed, and turns the other methods into
 * no-ops. Pause and Resume keep the stream, so later lines follow the earlier ones.
 */
#include "engine/app/TraceOutput.h"

#include "base/Exceptions.h"
#include "engine/core/Trace.h"

namespace Engine {

TraceOutput::TraceOutput(const std::optional<std::string>& file, std::ostream& standardOutput) {
    if (!file) return;
    name_ = *file == "-" ? std::string("standard output") : *file;
    if (*file == "-") {
        stream_ = &standardOutput;
    } else {
        file_ = std::make_unique<std::ofstream>(*file, std::ios::binary | std::ios::trunc);
        if (!*file_) {
            throw Base::InvalidOperationException("cannot open the trace file " + *file);
        }
        stream_ = file_.get();
    }
    Trace::Open(*stream_);
}

TraceOutput::~TraceOutput() {
    if (stream_ != nullptr) Trace::Close();
}

void TraceOutput::Close() {
    if (stream_ == nullptr) return;
    Trace::Close();
    if (file_) file_->close();
    // Tested after both closes, since a failed write of buffered lines may show only then.
    const bool written = file_ ? !file_->fail() : !stream_->fail();
    // Cleared before the throw, so that the destructor does not close the trace again.
    stream_ = nullptr;
    if (!written) {
        throw Base::InvalidOperationException("the trace could not be written to " + name_);
    }
}

}  // namespace Engine

namespace Engine {

void TraceOutput::Pause() {
    if (stream_ != nullptr) Trace::Close();
}

void TraceOutput::Resume() {
    if (stream_ != nullptr) Trace::Open(*stream_);
}

}  // namespace Engine
