// Tests of the generated word data. Where the build generates the data (the default), a missing file is a
// failure; only a build that does not generate it may skip them.
#pragma once

#include <gtest/gtest.h>

#define VELK_REQUIRE_GENERATED_DATA(present, what)                                                     \
    do {                                                                                               \
        if (!(present)) {                                                                              \
            ASSERT_FALSE(VELK_GENERATES_DATA) << "the build generates " what ", yet they are missing"; \
            GTEST_SKIP() << what " are not generated (VELK_GENERATE_DATA off)";                        \
        }                                                                                              \
    } while (false)
