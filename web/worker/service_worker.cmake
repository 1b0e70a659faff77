# Writes the page's service worker, PAGE_DIR/sw.js, from TEMPLATE: every file of the page with its SHA-256,
# and the build's version made from them, so that any change of a file is a new worker with a cache of its
# own. The page's build runs it last; the page's test runs it on a copy of the page to make a second build.
#   cmake -DPAGE_DIR=<page> -DTEMPLATE=<web/worker/sw.js.in> -P service_worker.cmake
file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(FILES "")
set(listing "")
foreach(name ${names})
  file(SHA256 ${PAGE_DIR}/${name} digest)
  string(APPEND FILES "  \"${name}\": \"${digest}\",\n")
  string(APPEND listing "${name} ${digest}\n")
endforeach()
string(SHA256 VERSION "${listing}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
