#pragma once
#include "shell/SetUtilities.h"

// The cooking set's services over its own text table; the language is the app-wide one.
class Orvi_Utilities : public SetUtilities<SetId::Cooking> {};
