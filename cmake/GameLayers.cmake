# The game library's folders in their layer order, lowest first: a folder includes only headers of
# its own layer and of the layers before it (and of engine/ and sdk/). The library's sources are
# collected from these folders, and composition/LayerOrder_test.cpp checks every include against this
# order and cmake/LayerAllowList.txt.
set(GAME_LAYERS core features ui economy gameplay screens sdk/binding composition)
# The folders below the game, which include no game header (sdk/binding/ above is game).
set(GAME_BASE_FOLDERS engine sdk analytics)
