#pragma once
#include "shell/SetUtilities.h"

// The numbers set's services over its own text table; the language is the app-wide one.
class Sulo_Utilities : public SetUtilities<SetId::Numbers> {};
