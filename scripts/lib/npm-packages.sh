# The packages from npm (package.json, pinned by package-lock.json): the QR encoder the site holds
# and the browser tests' drivers, none of which downloads a browser. Sourced by scripts/web and
# scripts/test-web; sets no shell options of its own.
#
#   npm_packages_install   runs npm ci only when node_modules/ is missing or was installed from
#                          another lock file; npm's output goes to stderr

npm_packages_install() {
  local installed_lock=node_modules/.velmorat-package-lock.json
  cmp -s package-lock.json "$installed_lock" && return 0
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2 || return 1
  cp package-lock.json "$installed_lock"
}
