# Sourced by scripts/test and scripts/demo from the checkout's root: sets pd_cache_args to the
# cmake arguments that put ccache in front of the compilers when it is installed, else to nothing.
# The cache stays in ccache's default per-user folder, so it outlives the checkout and serves the
# next run on this machine. Paths under the checkout are hashed relative to it, and the build
# folder is left out of the hash, so checkouts at different paths share hits.
pd_cache_args=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  pd_cache_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
