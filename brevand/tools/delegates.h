// Every Brevand tool delegate class, for the tool table that creates them.
#pragma once

#include "brevand/tools/arc_tools.h"
#include "brevand/tools/origini_delegate.h"
#include "brevand/tools/oval_tools.h"
#include "brevand/tools/parallel_line_tools.h"
#include "brevand/tools/point_line_tools.h"
#include "brevand/tools/polygon_tools.h"
#include "brevand/tools/rectangle_tools.h"
#include "brevand/tools/sector_tools.h"
#include "brevand/tools/tool_delegate.h"
