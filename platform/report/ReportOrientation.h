#pragma once

enum class ReportOrientation { Portrait, Landscape };
