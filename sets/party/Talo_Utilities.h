#pragma once
#include "shell/SetUtilities.h"

// The party set's services over its own text table; the language is the app-wide one.
class Talo_Utilities : public SetUtilities<SetId::Party> {};
