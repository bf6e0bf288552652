#include "server/http_head.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(RequestHead, DecodesTheTargetAndReadsHeadersWhateverTheirCase) {
    const auto head = ParseHead(
        "POST /a%2Fb+c?name=Ann+Lee%21&flag&=x&name=again HTTP/1.1\r\n"
        "authorization:  Bearer t \r\nGAMEID: game\r\ncontent-length: 12\r\nExpect: 100-Continue\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->request.method, "POST");
    // A plus is a space only in the query; the first of two equal names holds.
    EXPECT_EQ(head->request.path, "/a/b+c");
    EXPECT_EQ(head->request.query, (std::map<std::string, std::string>{{"", "x"}, {"flag", ""}, {"name", "Ann Lee!"}}));
    EXPECT_EQ(head->request.authorization, "Bearer t");
    EXPECT_EQ(head->request.gameId, "game");
    EXPECT_EQ(head->contentLength, 12u);
    EXPECT_TRUE(head->expectsContinue);
    EXPECT_FALSE(head->chunked || head->multipart);
}

TEST(RequestHead, RefusesAnythingButHttp1AndAnUnreadableLength) {
    for (const std::string_view text :
         {"", "GET /\r\n", "GET / HTTP/2\r\n", "GET /HTTP/1.1\r\n", "POST / HTTP/1.1\r\nContent-Length: -1\r\n",
          "POST / HTTP/1.1\r\nContent-Length: 1, 1\r\n", "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n"})
        EXPECT_FALSE(ParseHead(text)) << text;
    // A broken escape stays as it came.
    EXPECT_EQ(ParseHead("GET /%4g%4 HTTP/1.0\r\n")->request.path, "/%4g%4");
}

}  // namespace
}  // namespace server
