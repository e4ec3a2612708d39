// The desktop's device id: made once per data folder, kept there, the same at every start of
// that folder and another in every other folder; a given id wins; a damaged one is replaced.

#include "engine/io/AtomicFile.h"
#include "engine/platform/DeviceId.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// An empty deviceId makes the engine use the id kept in the data folder. Without a folder argument
// each TestWorld still gets one of its own, which is why two such worlds report different ids.
engine::EngineConfig KeptId(const std::filesystem::path& folder = {}) {
    engine::EngineConfig config;
    config.deviceId.clear();
    config.dataDir = folder;
    return config;
}

// Reads the whole file unchanged, line ends included. A missing file and an empty one both give an
// empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DeviceId, EachDataFolderMakesItsOwnIdOnceAndKeepsIt) {
    TestWorld first(KeptId());
    TestWorld second(KeptId());
    const auto id = first->deviceId();
    EXPECT_TRUE(engine::IsDeviceId(id)) << id;
    EXPECT_TRUE(engine::IsDeviceId(second->deviceId())) << second->deviceId();
    EXPECT_NE(id, second->deviceId());
    EXPECT_EQ(FileText(first.dataDir() / "device-id"), id + "\n");
    // Constructing the world was the first start, so run 0 is reported as start 2.
    for (int run = 0; run < 3; ++run) {
        first.Restart();
        EXPECT_EQ(first->deviceId(), id) << "start " << run + 2;
    }
}

TEST(DeviceId, AGivenIdIsReportedAndNothingIsKept) {
    engine::EngineConfig config;
    // This id does not have the 32 digit form of a made one; a given id is reported as it stands.
    config.deviceId = "tablet-7";
    TestWorld world(config);
    EXPECT_EQ(world->deviceId(), "tablet-7");
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "device-id"));
}

TEST(DeviceId, ADamagedIdIsSetAsideAndReplacedOnce) {
    // Wrong text, the right length in upper case, one character too many, and an empty file.
    for (const std::string& damaged : {std::string("not an id\n"), std::string(32, 'A'), std::string(33, 'a'), std::string()}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        std::ofstream(dir / "device-id") << damaged;
        // The capture outlives the restart, so the second count of one shows that the replaced id
        // is read back without another complaint.
        LogCapture log;
        TestWorld world(KeptId(dir.path()));
        const auto id = world->deviceId();
        EXPECT_TRUE(engine::IsDeviceId(id)) << id;
        EXPECT_EQ(log.Count("The device id"), 1u);
        EXPECT_EQ(FileText(dir / "device-id.bad.1"), damaged);
        world.Restart();
        EXPECT_EQ(world->deviceId(), id);
        EXPECT_EQ(log.Count("The device id"), 1u);
    }
}

TEST(DeviceId, ARunThatDoesNotHoldTheFolderKeepsNothing) {
    TempDir dir;
    {
        TestWorld holder(KeptId(dir.path()));
        TestWorld second(KeptId(dir.path()));
        EXPECT_FALSE(second->storesWritable());
        EXPECT_EQ(second->deviceId(), holder->deviceId()) << "the kept id is read";
    }
    // Both worlds of the block are gone here, so the folder is free and the next world can hold
    // it.
    std::filesystem::remove(dir / "device-id");
    TestWorld holder(KeptId(dir.path()));
    const auto kept = holder->deviceId();
    // With the file gone the second world has nothing to read and may not write, so it has to make
    // an id for its own run.
    std::filesystem::remove(dir / "device-id");
    TestWorld second(KeptId(dir.path()));
    EXPECT_TRUE(engine::IsDeviceId(second->deviceId()));
    EXPECT_NE(second->deviceId(), kept);
    EXPECT_FALSE(std::filesystem::exists(dir / "device-id")) << "written by a run without the folder";
}

TEST(DeviceId, AnIdIsThirtyTwoLowerCaseHexDigitsAndNeverRepeats) {
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        auto id = engine::NewDeviceId();
        ASSERT_TRUE(engine::IsDeviceId(id)) << id;
        ids.insert(std::move(id));
    }
    // The set drops duplicates, so a full 1000 means that no id came twice.
    EXPECT_EQ(ids.size(), 1000u);
    // The right length, but the last character, g, is not a hex digit.
    EXPECT_FALSE(engine::IsDeviceId("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(engine::IsDeviceId("0123456789ABCDEF0123456789abcdef"));
}

}  // namespace
