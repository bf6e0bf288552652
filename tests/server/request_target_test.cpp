#include "server/request_target.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(RequestTarget, DecodesThePathAndTheQuery) {
    Request request;
    ReadTarget("/a%2Fb+c?name=Ann+Lee%21&flag&=x&name=again", request);
    // A plus is a space only in the query; the first of two equal names holds.
    EXPECT_EQ(request.path, "/a/b+c");
    EXPECT_EQ(request.query, (std::map<std::string, std::string>{{"", "x"}, {"flag", ""}, {"name", "Ann Lee!"}}));
    // A broken escape stays as it came.
    ReadTarget("/%4g%4?%zz=%", request);
    EXPECT_EQ(request.path, "/%4g%4");
    EXPECT_EQ(request.query, (std::map<std::string, std::string>{{"%zz", "%"}}));
}

}  // namespace
}  // namespace server
