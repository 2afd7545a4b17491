#include "kvcore.h"
