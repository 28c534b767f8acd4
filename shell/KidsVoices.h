#pragma once

// What the reacting children say. Praise is one of five voices in English and one of three,
// under the language prefix, elsewhere; the correction one of three, prefixed outside English;
// the cheer of a won game one of six under its plain name, the third heard only in English.
// English is the stored "EN" flag.
class KidsVoices {
public:
    static void praise();
    static void correction();
    static void cheer();
};
