import org.ovo.tavinoro as Tavinoro

Tavinoro.Page {
    title: "From a file"
}
