#pragma once

#include <string>

// A folder on another file system than the temporary folder (the shared
// memory one), or an empty path when there is none.
class DossierAutreSysteme {
  public:
    DossierAutreSysteme();
    ~DossierAutreSysteme();
    DossierAutreSysteme(const DossierAutreSysteme&) = delete;
    DossierAutreSysteme& operator=(const DossierAutreSysteme&) = delete;

    [[nodiscard]] const std::string& Chemin() const { return m_chemin; }

  private:
    std::string m_chemin;
};
