# check_files.cmake - the demo ROM set in DIR has every file at the size the program expects.
set(expected
  731-p1.p1 1048576  731-p2.sp2 4194304  731-s1.s1 131072  731-m1.m1 131072
  731-v1.v1 1048576  731-v2.v2 1048576  731-v3.v3 1048576
  kb-q7.kb1 131072  kfx.kfx 131072  kz1.kz1 131072  kzt.kzt 65536)
foreach(n 1 2 3 4 5 6 7 8)
  list(APPEND expected 731-c${n}.c${n} 4194304)
endforeach()
list(LENGTH expected count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET expected ${i} name)
  list(GET expected ${j} size)
  if(NOT EXISTS ${DIR}/${name})
    message(SEND_ERROR "missing: ${name}")
  else()
    file(SIZE ${DIR}/${name} actual)
    if(NOT actual EQUAL size)
      message(SEND_ERROR "${name}: ${actual} bytes, expected ${size}")
    endif()
  endif()
endforeach()
