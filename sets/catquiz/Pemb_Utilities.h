#pragma once
#include "shell/SetUtilities.h"

// The cat quiz set's services over its own text table; the language is the app-wide one.
class Pemb_Utilities : public SetUtilities<SetId::CatQuiz> {};
