#pragma once

#include <string>
#include <typeinfo>

// The readable name of a type without its namespaces ("Game_63::PoppopController" gives
// "PoppopController"), for log lines that name a class.
std::string ShortClassName(const std::type_info& type);
