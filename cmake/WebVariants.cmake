# What the account layer's browser variants (the web/ folders of engine/http, engine/location,
# engine/services, engine/webview and src/net) ask of the browser build (cmake/Web.cmake, which
# compiles every web/ file): the desktop files they stand in for, the page scripts that must run
# before main, and the link options. The browser build's start calls
# Quorvell::Net::ApplyPageDeployment() (src/net/web/PageStart.h) before the application starts.
set(BT_WEB_REPLACED_FILES
  engine/http/HttpClient.cpp
  engine/location/DeviceLocation.cpp
  engine/services/SealedCredentialFile.cpp
  engine/webview/WebView.cpp
  engine/webview/WindowedWebView.cpp)
# Each goes as "SHELL:--pre-js FILE" (CMake would fold repeated --pre-js flags into one) and into
# the target's LINK_DEPENDS, so that a changed script links again.
set(BT_WEB_PRE_JS
  ${CMAKE_SOURCE_DIR}/engine/services/web/credential-vault.js
  ${CMAKE_SOURCE_DIR}/src/net/web/page-deployment.js)
# emscripten_fetch carries the HTTP client's transfers.
set(BT_WEB_LINK_OPTIONS -sFETCH=1)
