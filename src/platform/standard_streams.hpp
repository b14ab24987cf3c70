#pragma once

#include <streambuf>

namespace quenbalo {

// Which of descriptors 0, 1 and 2 the process started without.
struct ClosedStreams {
    bool in = false, out = false, err = false;
};

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, before any
// file is opened: otherwise the next file opened (the save folder's lock, a
// trace) takes that number, and what is written to the stream lands in it.
ClosedStreams open_closed_standard_streams();

// A stream buffer that takes nothing: a stream on it fails at its first write,
// as writing to a closed standard output does, and stays good if nothing is
// written to it.
class NowhereBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char_type*, std::streamsize) override { return 0; }
};

}  // namespace quenbalo
