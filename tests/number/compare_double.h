#pragma once

#include "same_double.h"

#include <gtest/gtest.h>

// Doubles compared bit for bit: -0 is not +0, and nothing is fuzzy.
inline testing::AssertionResult sameDoubleAs(const char *actualExpression, const char *expectedExpression,
                                             double actual, double expected)
{
    if (reference::sameDouble(actual, expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actualExpression << " is " << reference::showDouble(actual) << ", expected "
                                       << expectedExpression << " = " << reference::showDouble(expected);
}

#define EXPECT_SAME_DOUBLE(actual, expected) EXPECT_PRED_FORMAT2(sameDoubleAs, actual, expected)
#define ASSERT_SAME_DOUBLE(actual, expected) ASSERT_PRED_FORMAT2(sameDoubleAs, actual, expected)
