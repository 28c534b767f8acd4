#pragma once
#include "shell/SetUtilities.h"

// The home set's services over its own text table; the language is the app-wide one.
class Nilka_Utilities : public SetUtilities<SetId::Home> {};
