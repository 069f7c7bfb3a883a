/*
 * Checks that page addresses are put together from the sites and application names in a table, and
 * what comes out when rows or the whole table are missing.
 */
#include "data/Addresses.h"
#include "DataFixture.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

class AddressesTest : public DataTest {
protected:
    AddressesTest() { start(); }
};

TEST_F(AddressesTest, PagesAreBuiltFromTheTable) {
    table("data/Addresses.csv",
          {"key,address", "store,https://shop.test", "maker,https://maker.test", "other,com.x.y"});
    EXPECT_EQ(storePage("other"), "https://shop.test/store/apps/details?id=com.x.y");
    EXPECT_EQ(makerPage("/conf/a.html"), "https://maker.test/conf/a.html");
    EXPECT_EQ(address("missing"), "");
    EXPECT_EQ(storePage("missing"), "") << "an unknown application opens nothing rather than the store's front page";
}

TEST_F(AddressesTest, WithoutASiteInTheTableAPageIsItsPathAlone) {
    // The store has no row and the maker an empty one; both count as an empty site, so only the
    // path remains.
    table("data/Addresses.csv", {"key,address", "other,com.x.y", "maker,"});
    EXPECT_EQ(storePage("other"), "/store/apps/details?id=com.x.y");
    EXPECT_EQ(makerPage("/conf/a.html"), "/conf/a.html");
}

TEST_F(AddressesTest, AMissingTableOpensNoStorePage) {
    EXPECT_EQ(storePage("other"), "");
}

} // namespace
} // namespace lumidor
