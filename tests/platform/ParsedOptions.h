#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

// The options these arguments give; a parse error fails the test.
inline HostOptions parsedOptions(const std::vector<std::string>& args) {
    HostOptions o;
    std::string error;
    EXPECT_TRUE(CommandLine::parse(args, o, error)) << error;
    return o;
}
