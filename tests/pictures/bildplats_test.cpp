#include "testmiljo.h"
