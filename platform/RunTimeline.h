#pragma once
#include "platform/Timeline.h"

struct HostOptions;

// What a run does on its own: the steps of --script, the events of --monkey, or nothing.
class RunTimeline {
public:
    // False, with one log line naming the file and the bad line, when the script cannot be
    // read or has a bad line: nothing of it is to run then.
    static bool make(const HostOptions& options, Timeline& out);
};
