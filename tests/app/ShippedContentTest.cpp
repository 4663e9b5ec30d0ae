/*
 * Loads the shipped content with the game's types registered and checks that it builds without
 * warnings, and that the local draw for the A/B test offers the segments known to the code.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/GameTypes.hpp"
#include "engine/core/Files.hpp"
#include "engine/scene/ResourceStore.hpp"
#include "engine/scene/Resources.hpp"
#include "sdk/local/RemoteDraw.hpp"
#include "services/RemoteConfigHandler.hpp"
#include "services/Segments.hpp"
#include "support/EngineTest.hpp"

namespace {

using ShippedContentTest = EngineTest;

// These pieces refer to objects of the file that includes them, and are read as part of it.
std::set<std::string> IncludedPieces() {
    // Captures the path between the quotes, which is later looked up among the paths that
    // Resources lists.
    const std::regex include(R"re("include":\s*"([^"]+)")re");
    std::set<std::string> pieces;
    for (const std::string& path : Resources::AllPaths()) {
        const std::string text = *ReadFile(ResourceStore::Instance().files.Locate(path));
        for (std::sregex_iterator match(text.begin(), text.end(), include), end; match != end; ++match) {
            pieces.insert((*match)[1]);
        }
    }
    return pieces;
}

TEST_F(ShippedContentTest, EveryFileLoadsWithoutComplaint) {
    RegisterGameTypes();
    Resources::SetFolders({SourceFolder() / "content"});
    // The folders must be set before this call, because it goes through the paths that Resources
    // lists.
    const std::set<std::string> pieces = IncludedPieces();
    // An empty list would let the loop below pass without checking a file.
    ASSERT_FALSE(Resources::AllPaths().empty());
    for (const std::string& path : Resources::AllPaths()) {
        if (path.starts_with("Scenes/")) {
            EXPECT_FALSE(ResourceStore::Instance().BuildScene(path).empty()) << path;
        } else if (!pieces.contains(path)) {
            EXPECT_TRUE(Resources::LoadObject(path)) << path;
        }
    }
    // Content can load and still be complained about, so the warnings are counted too.
    EXPECT_EQ(Logger::WarningCount(), 0);
}

// Without an address, the local remote configuration stands in for the server of the game's A/B test.
TEST_F(ShippedContentTest, TheLocalRemoteConfigurationDrawsTheGamesSegments) {
    RegisterGameTypes();
    Resources::SetFolders({SourceFolder() / "content"});
    const RemoteDraw* draw = Resources::Load<RemoteDraw>(RemoteDraw::Path);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->key, RemoteConfigKeys::SEGMENT_ID);
    // ElementsAre compares the order as well, so the choices must stand in the file as 1330's id
    // and then 1331's.
    EXPECT_THAT(draw->choices, testing::ElementsAre(std::to_string(Segment1330::Id), std::to_string(Segment1331::Id)));
}

} // namespace
