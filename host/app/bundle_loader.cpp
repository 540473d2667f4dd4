// The bundle loader.
