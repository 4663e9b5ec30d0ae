/*
 * Fetches from a small local server, and from a pipe, to check the limits that keep a request from
 * growing or waiting without end. The size cap is tested on both sides of 50,000 bytes.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/device/Web.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "support/LoopbackServer.hpp"

using testing::HasSubstr;

TEST(Web, AnAnswerMayBeAsLargeAsTheCapAndNoLarger) {
    const LoopbackServer server(LoopbackServer::Response(200, std::string(50'000, 'x')));
    const WebResponse whole = Web::Fetch({.url = server.Url(), .timeoutSeconds = 60, .maxBodyBytes = 50'000});
    EXPECT_EQ(whole.error, "");
    EXPECT_EQ(whole.body.size(), 50'000u);
    EXPECT_THAT(Web::Fetch({.url = server.Url(), .timeoutSeconds = 60, .maxBodyBytes = 49'999}).error,
                HasSubstr("too large"));
}

TEST(Web, WhatNeverAnswersIsGivenUp) {
    const LoopbackServer silent("");
    // To the transfer library a limit of zero means none.
    for (const float limit : {0.05f, 0.f}) {
        EXPECT_THAT(Web::Fetch({.url = silent.Url(), .timeoutSeconds = limit}).error, HasSubstr("Timeout"));
    }

    const TemporaryFolder folder;
    const std::string pipe = folder.Location() / "pipe";
    // Opening a pipe for reading blocks until someone writes to it. Had it not been created, the
    // fetch would fail merely for want of a file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(Web::Fetch({"file://" + pipe}).Succeeded());
}
