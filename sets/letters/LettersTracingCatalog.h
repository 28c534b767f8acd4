#pragma once

// Hands the registry the letters screens of tracing and dots: the game scenes of activities
// 3 and 9 (tracing) and 4 and 10 (connect-the-dots), the title menu's tracing case chooser and
// the rebuild of the tracing scene on the return from the background.
class LettersTracingCatalog {
public:
    static void registerAll();
};
