#pragma once
#include "shell/SetUtilities.h"

// The colouring set's services over its own text table; the language is the app-wide one.
class Dravo_Utilities : public SetUtilities<SetId::Colouring> {};
