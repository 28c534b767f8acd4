#pragma once

// The more-games link rotation every title menu runs while it is built. Nothing in the app
// writes "link_version", "link_number" or the "link_%i_url" texts; when the host has written a
// version, each build moves the next address to "link_url" and steps "link_current" round.
class LinkRotation {
public:
    static void advance();
};
