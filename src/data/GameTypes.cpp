#include "data/GameTypes.h"
