# Precompiled headers for Qt and GoogleTest.
#
# The headers below are parsed once per kind of target instead of once per file:
# each kind is compiled in a target of its own (kv_pch_qtcore, kv_pch_qtwidgets,
# kv_pch_test) and every library and program of that kind reuses it. GCC uses a
# precompiled header only when the file is compiled with the same flags and with
# the same Qt macros (QT_GUI_LIB, QT_WIDGETS_LIB, ...) defined as when the header
# was made, so each kind links exactly the Qt modules its users link; a header
# that could not be used is reported by -Winvalid-pch and the build goes on
# without it. Only headers of Qt, GoogleTest and the standard library belong
# here: a header of the program in a precompiled header would rebuild every file
# whenever it changes.
#
# kv_anvand_pch(<target> <kind>) gives a target the precompiled headers of a kind
# (qtcore, qtwidgets or test); with KV_PCH off it does nothing but keep what the
# test programs need without one.

option(KV_PCH "Precompile the Qt and GoogleTest headers" ON)
if(KV_FUZZ)
  # The fuzz build (clang, sanitizers) compiles every file from its headers.
  set(KV_PCH OFF)
endif()

# The plain logic: QtCore and the standard library.
set(kv_pch_qtcore_huvuden
  <algorithm> <array> <cmath> <cstring> <functional> <limits> <memory> <optional>
  <typeindex> <utility> <vector>
  <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
  <QList> <QLocale> <QObject> <QRect> <QRegularExpression> <QSet> <QSize> <QString>
  <QStringList> <QUrl>)

# The windows: QtGui and QtWidgets as the windows use them.
set(kv_pch_qtwidgets_huvuden ${kv_pch_qtcore_huvuden}
  <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QEvent>
  <QFont> <QFrame> <QGroupBox> <QHeaderView> <QIcon> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMimeData> <QPainter> <QPixmap>
  <QPlainTextEdit> <QPointer> <QProgressBar> <QPushButton> <QRadioButton> <QScreen>
  <QStackedWidget> <QStatusBar> <QStyle> <QTabWidget> <QTableView> <QTimer>
  <QToolBar> <QToolButton> <QTreeWidget> <QWidget> <QWindow>)

# The test programs' own code is compiled with -Og in the optimised builds:
# the test files are half of a clean build's compile time, and optimising
# GoogleTest's expansions took a fifth to a third of theirs for code that is
# neither shipped nor measured. The program's libraries they link keep
# the build type's optimisation, so the tests run the code the program runs.
set(kv_test_optimering $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)

# The test programs: the windows' headers, GoogleTest, and the printing of Qt
# texts in failure messages that every test program includes.
set(kv_pch_test_huvuden ${kv_pch_qtwidgets_huvuden}
  <QTemporaryDir> <gtest/gtest.h> ${CMAKE_SOURCE_DIR}/tests/support/qtutskrift.h)

# The Qt modules (and so the QT_*_LIB macros) of each kind, as its users have them:
# a library of plain logic has QtCore; a window library has what kv_platform
# gives it; a test program has that and GoogleTest.
set(kv_pch_qtcore_lankar Qt6::Core)
set(kv_pch_qtwidgets_lankar Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport)
set(kv_pch_test_lankar ${kv_pch_qtwidgets_lankar})

# ccache caches a file compiled with a precompiled header only when it may
# disregard the header's macros and time stamps; the launcher is given that on top
# of what ccache is already configured with. GCC's precompiled headers differ from
# one compilation to the next, so the cache serves rebuilds in the same build
# folder, not a fresh folder: there, -DKV_PCH=OFF keeps the hits.
if(KV_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache"
   AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "CCACHE_SLOPPINESS")
  list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 kv_ccache)
  execute_process(COMMAND ${kv_ccache} --get-config sloppiness
    OUTPUT_VARIABLE kv_slarvighet OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE " " "" kv_slarvighet "pch_defines,time_macros,${kv_slarvighet}")
  string(REGEX REPLACE ",$" "" kv_slarvighet "${kv_slarvighet}")
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_SLOPPINESS=${kv_slarvighet}" ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

if(KV_PCH)
  set(kv_pch_arter qtcore qtwidgets)
  if(KV_BUILD_TESTS)
    list(APPEND kv_pch_arter test)
    list(APPEND kv_pch_test_lankar GTest::gtest)
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kv_pch_tom.cpp
    CONTENT "// Only the precompiled headers are made from this target.\n")
  foreach(art IN LISTS kv_pch_arter)
    add_library(kv_pch_${art} OBJECT ${CMAKE_BINARY_DIR}/kv_pch_tom.cpp)
    set_target_properties(kv_pch_${art} PROPERTIES AUTOMOC OFF)
    target_link_libraries(kv_pch_${art} PRIVATE ${kv_pch_${art}_lankar})
    target_precompile_headers(kv_pch_${art} PRIVATE ${kv_pch_${art}_huvuden})
  endforeach()
  if(KV_BUILD_TESTS)
    # Made with the test programs' own optimisation (tests/CMakeLists.txt).
    target_compile_options(kv_pch_test PRIVATE ${kv_test_optimering})
  endif()
endif()

function(kv_anvand_pch target art)
  if(KV_PCH)
    target_precompile_headers(${target} REUSE_FROM kv_pch_${art})
  elseif(art STREQUAL "test")
    target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/qtutskrift.h)
  endif()
endfunction()
