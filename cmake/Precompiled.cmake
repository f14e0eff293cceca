# Precompiled headers: Qt's widget headers are parsed once per target instead of once per file,
# which is most of the time a build of the windows and the GUI tests takes. QUENLOW_PCH=OFF
# builds without (each file then includes only what it names, as the code is written to do).
#
# With ccache as the compiler launcher, ccache caches compiles that use the precompiled header
# only with CCACHE_SLOPPINESS=pch_defines,time_macros; without it ccache runs the compiler every
# time (correct, just not cached). The scripts use no ccache.

option(QUENLOW_PCH "Precompile Qt's headers for the windows and the GUI tests" ON)

set(QUENLOW_PCH_QT_HEADERS
  <QApplication>
  <QComboBox>
  <QDir>
  <QFile>
  <QLabel>
  <QLineEdit>
  <QPlainTextEdit>
  <QPushButton>
  <QString>
  <QTabBar>
  <QTextEdit>
  <QWidget>
)

# The windows' library: a header of its own.
function(quenlow_precompile_qt target)
  if(QUENLOW_PCH)
    target_precompile_headers(${target} PRIVATE ${QUENLOW_PCH_QT_HEADERS})
  endif()
endfunction()

# GUI test programs share one precompiled header, made for the first of them: they are built
# with the same options (programs, all linking test_support).
function(quenlow_precompile_gui_test target)
  if(NOT QUENLOW_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QUENLOW_GUI_TEST_PCH)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QUENLOW_PCH_QT_HEADERS} <QTest>)
    set_property(GLOBAL PROPERTY QUENLOW_GUI_TEST_PCH ${target})
  endif()
  # A GUI test includes its own moc output ("Name.moc"), which leaves AUTOMOC's
  # mocs_compilation.cpp empty; loading the header there would take two seconds for nothing.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
