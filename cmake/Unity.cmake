# Unity builds (-DCMAKE_UNITY_BUILD=ON, as CI builds): each target compiles its sources in batches
# combined into one file. The sources listed here keep file-local names that clash with another
# source's in a combined file, so they compile on their own.

set(AC_UNITY_ALONE
  base/NumberParsing.cpp
  engine/core/RegularFileReader.cpp
  engine/core/SceneManager.cpp
  engine/core/Time.cpp
  engine/core/Trace.cpp
  engine/input/Input.cpp
  engine/input/ProgrammaticInput.cpp
  engine/math/Vector3.cpp
  engine/math/Vector4.cpp
  engine/render/RenderSystem.cpp
  engine/render/Renderer.cpp
  engine/scene/SceneFileStreamReader.cpp
  helper/serialization/JsonCodec.cpp
  helper/ui/InstagramPost.cpp
  numerics/BigIntegerText.cpp
  numerics/JosephusProblem.cpp
  numerics/Matrix.cpp
  numerics/NumberSystem.cpp
  numerics/Point3D.cpp
  tests/engine/core/LifecycleTest.cpp
  tests/engine/core/RoutineOwnershipTest.cpp
  tests/engine/core/RoutineTest.cpp
  tests/engine/scene/SceneFileLoadTest.cpp
  tests/engine/tween/AllocationCounter.cpp
  tests/engine/ui/PointerRoutingTest.cpp
  tests/engine/ui/WorldTextTest.cpp
  tests/helper/ui/FaderUITest.cpp
  tests/helper/world/ScaleAnimationLoopTest.cpp
)

# ac_unity_alone(): marks the listed sources in every folder of the build, where their targets are.
function(ac_unity_alone)
  set(files "")
  foreach(file IN LISTS AC_UNITY_ALONE)
    list(APPEND files ${PROJECT_SOURCE_DIR}/${file})
  endforeach()
  set(dirs "")
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    list(APPEND dirs ${dir})
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
  endwhile()
  set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
