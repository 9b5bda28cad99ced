/*
 * Checks that FormatMessage puts its argument, even an empty one, in place of %s.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

TEST(FormatMessage, ReplacesEachPlaceholder) {
    EXPECT_EQ(core::FormatMessage("'%s' n'est pas", "12a"), "'12a' n'est pas");
    EXPECT_EQ(core::FormatMessage("'%s'", ""), "''");
    EXPECT_EQ(core::FormatMessage("sans argument", "x"), "sans argument");
}
