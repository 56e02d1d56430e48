/*
 * Pins down how a Trace opened with OpenPending treats its file: events emitted before Commit are
 * held back, Commit replaces the old content with them, and closing without Commit leaves the disk
 * as it was. The tests drive the trace through open, emit, commit and close, and read the file
 * back between the steps.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Trace.h"
#include "support/Scratch.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A run that is refused while it starts must not clobber the trace of an earlier run.
TEST(TracePending, TheFileIsUntouchedUntilCommit) {
    const fs::path dir = test::ScratchDir("trace-pending");
    const fs::path old = dir / "old.jsonl";
    std::ofstream(old) << "an earlier trace\nof two lines\n";
    {
        Trace t;
        ASSERT_TRUE(t.OpenPending(old.string(), nullptr));
        EXPECT_TRUE(t.enabled());
        t.Emit("boot");
        EXPECT_EQ(ReadAll(old), "an earlier trace\nof two lines\n");
    }  // closed without Commit
    EXPECT_EQ(ReadAll(old), "an earlier trace\nof two lines\n");

    const fs::path fresh = dir / "fresh.jsonl";
    {
        Trace t;
        ASSERT_TRUE(t.OpenPending(fresh.string(), nullptr));
        t.Emit("boot");
        t.Close();
    }
    EXPECT_FALSE(fs::exists(fresh)) << "a file made only for a refused run is removed again";

    Trace t;
    ASSERT_TRUE(t.OpenPending(old.string(), nullptr));
    t.Emit("boot", {{"n", 1}});
    ASSERT_TRUE(t.Commit());
    t.Emit("frame");
    t.Close();
    // The boot event was emitted before Commit and still comes first, and nothing of the earlier
    // trace is left in front of it.
    EXPECT_EQ(
        ReadAll(old),
        "{\"t\":0.000,\"frame\":0,\"ev\":\"boot\",\"n\":1}\n{\"t\":0.000,\"frame\":0,\"ev\":\"frame\"}\n");
}

TEST(TracePending, RefusesWhatCannotTakeATraceAtOnce) {
    const fs::path dir = test::ScratchDir("trace-refused");
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A pipe without a reader, a directory, and a file whose parent directory does not exist.
    for (const fs::path& p : {fifo, dir, dir / "missing" / "t.jsonl"}) {
        Trace t;
        std::string error;
        EXPECT_FALSE(t.OpenPending(p.string(), &error)) << p;  // a FIFO nobody reads: no wait
        // rfind with position 0 can match only at the start, so this is a prefix test; the
        // system's reason after the colon is left open.
        EXPECT_EQ(error.rfind("cannot open trace file " + p.string() + ": ", 0), 0u) << error;
        EXPECT_FALSE(t.enabled());
    }
}

}  // namespace
}  // namespace zs
