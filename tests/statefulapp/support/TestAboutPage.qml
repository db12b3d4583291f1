import org.ovo.tavinoro as Tavinoro

// Stands in for the form-card module's About pages.
Tavinoro.Page {
    title: "Test About"
}
