#pragma once

namespace engine {

// In a browser the data folder is a copy in memory of the browser's own storage (IndexedDB):
// each commit asks for the copy to be written back, and the page tells when it is. Elsewhere
// files are on disk as soon as they are written, and this does nothing.
void PersistDataFolder();

}  // namespace engine
