# Installs the build in BUILD, then builds and runs EXAMPLES as a separate C project against that installation.
set(folder ${BUILD}/installed)
file(REMOVE_RECURSE ${folder})

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${folder})
# Windows finds the libraries beside the program, and a cross build searches only below its roots.
run(${CMAKE_COMMAND} -S ${EXAMPLES} -B ${folder}/build -G Ninja -D CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -D CMAKE_PREFIX_PATH=${folder} -D CMAKE_FIND_ROOT_PATH=${folder} -D CMAKE_RUNTIME_OUTPUT_DIRECTORY=${folder}/bin)
run(${CMAKE_COMMAND} --build ${folder}/build)
run(${EMULATOR} ${folder}/bin/eeprom-example${SUFFIX})
