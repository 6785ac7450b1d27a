// Keeps a library target valid while its folders hold no code yet.
