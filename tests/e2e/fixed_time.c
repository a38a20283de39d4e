/* Preloaded into the runs of skelvane: the host clock that the calendar chip reads stands
   still at 2024-03-05 06:07:08 UTC, so that runs with the same inputs are the same runs. */
#include <time.h>

time_t time(time_t* out)
{
    const time_t fixed = 1709618828;
    if (out)
        *out = fixed;
    return fixed;
}
