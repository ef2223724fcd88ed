#include "ui/home/home_data_modules.h"
