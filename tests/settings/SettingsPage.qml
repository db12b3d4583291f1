import org.ovo.tavinoro as Tavinoro

Tavinoro.Page {}
